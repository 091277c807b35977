// The dispatch layer is filled by later work; this keeps its library non-empty until then.
namespace dispatch {
int layerPlaceholder() { return 0; }
}  // namespace dispatch
