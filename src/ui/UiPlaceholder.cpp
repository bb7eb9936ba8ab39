namespace deved {
void uiPlaceholder() {}
} // namespace deved
