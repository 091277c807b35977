// The federal layer is filled by later work; this keeps its library non-empty until then.
namespace federal {
int layerPlaceholder() { return 0; }
}  // namespace federal
