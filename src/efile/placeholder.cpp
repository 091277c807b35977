// The efile layer is filled by later work; this keeps its library non-empty until then.
namespace efile {
int layerPlaceholder() { return 0; }
}  // namespace efile
