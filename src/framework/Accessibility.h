#pragma once

/// Mends what Qt Quick tells assistive technology of each item, and leaves the rest to Qt:
/// - its area is the one it covers in the window. Qt maps only an item's position and gives its own width and height,
///   untouched by the scale of the items above it; as the app lays out in units that one root item scales to the
///   window, every size came out in units;
/// - it is disabled when it or its `Control` is not available, of which Qt tells nothing;
/// - each of its actions is named once, and Toggle only where there is something to tick;
/// - a field is labelled by the heading of the row right above it;
/// - on the accessibility bus, a heading tells its level.
/// Call it once Qt Quick is loaded and before any item is asked for; calling it again does nothing.
void installScaledAccessibility();
