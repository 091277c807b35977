// The states layer is filled by later work; this keeps its library non-empty until then.
namespace states {
int layerPlaceholder() { return 0; }
}  // namespace states
