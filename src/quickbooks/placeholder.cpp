// The quickbooks layer is filled by later work; this keeps its library non-empty until then.
namespace quickbooks {
int layerPlaceholder() { return 0; }
}  // namespace quickbooks
