#pragma once
// The system input answers from Qt: the cursor, the mouse buttons and
// modifier keys as the window system reports them, the form under a point,
// and the desktop's double-click settings. Asked for the pointer as it is
// now, it asks the X server, which knows of releases that Qt never saw;
// off X11, Qt's own record.

// Installs them once; later calls do nothing.
void InstallQtInputSource();
