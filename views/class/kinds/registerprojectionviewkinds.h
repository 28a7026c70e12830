#pragma once

#include <QStringList>

// Registers the projection and scrolling view kinds with YViewCreators under
// their class names ("YCScan", "YDScan", "YTopView", "YEndView", "YNCSScan",
// "YScrollingBScan", "YScrollingCScan", "YScrollingTop", "YScrollingEnd"),
// for the view frame's factory. Call once at start-up, on the GUI thread;
// a second call replaces the creators with the same ones.
Q_DECL_EXPORT void registerProjectionViewKinds();
// The class names it registers.
Q_DECL_EXPORT QStringList projectionViewKindNames();
