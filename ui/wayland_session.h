#pragma once

namespace karunel {

// Called before the application object is built. Every window of the program draws through
// shared memory; Qt's Wayland plugin (6.4) still loads the EGL driver stack at the first window
// (about 100 ms and 50 MB with Mesa) because it asks EGL whether it may draw window frames.
// Where the compositor draws the frames itself (it offers xdg-decoration: KDE, sway and the
// other wlroots compositors), Qt draws none, so that question is skipped and EGL is never
// loaded. Where Qt must draw the frames (GNOME, weston), its 6.4 frames need EGL, and it stays.
// A choice the person made in the environment is left as it stands.
void skipUnusedWaylandGraphics();

} // namespace karunel
