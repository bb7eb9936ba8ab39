// Placeholder so the library has a source until the checking rules land.
namespace deved {
void checkPlaceholder() {}
} // namespace deved
