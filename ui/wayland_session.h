#pragma once

namespace karunel {

// Called before the application object is built. Every window of the program draws through
// shared memory; Qt's Wayland plugin (6.4) still loads the EGL driver stack at the first window
// (about 100 ms and 50 MB with Mesa) because it asks EGL whether it may draw window frames.
// Where the compositor draws the frames itself (it offers xdg-decoration: KDE, sway and the
// other wlroots compositors), Qt draws none, so that question is skipped and EGL is never
// loaded. Where Qt must draw the frames (GNOME, weston), drawWaylandFramesWithoutGl() follows.
// A choice the person made in the environment is left as it stands.
void skipUnusedWaylandGraphics();

// Called once the application object is built, before the first window. Where Qt 6.4 draws the
// window frames, it asks the program's own buffer integration instead of EGL's (the Wayland
// frames module, which offers frames in shared memory and no GL), so EGL is never loaded.
// Nothing changes where the module is missing, or Qt is not the version it was built for: the
// frames then come as Qt's own integration draws them.
void drawWaylandFramesWithoutGl();

} // namespace karunel
