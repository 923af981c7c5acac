// Anchors the game library so it links even before a subsystem adds its own sources.
namespace ww {
int GameLibraryAnchor() { return 0; }
}  // namespace ww
