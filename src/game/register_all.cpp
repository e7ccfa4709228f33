// The one place that registers every behaviour class of the game.
namespace game {
void registerAll() {}
}  // namespace game
