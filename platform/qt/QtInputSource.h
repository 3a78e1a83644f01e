#pragma once
// The system input answers from Qt: the cursor, the mouse buttons and
// modifier keys as the window system reports them, the form under a point,
// and the desktop's double-click settings.

// Installs them once; later calls do nothing.
void InstallQtInputSource();
