// Keeps the support library non-empty before any fake exists.
namespace k26::test { void supportAnchor() {} }
