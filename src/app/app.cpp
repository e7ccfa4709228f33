// The executable's shared pieces (option parsing, the loop) live here.
namespace app {
int placeholder() { return 0; }
}  // namespace app
