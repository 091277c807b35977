// The payroll layer is filled by later work; this keeps its library non-empty until then.
namespace payroll {
int layerPlaceholder() { return 0; }
}  // namespace payroll
