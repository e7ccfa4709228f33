// Build identification of the runtime.
namespace rl {
const char* engineVersion() { return "ridgeline-engine 0.1"; }
}  // namespace rl
