#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

// The complete new file that a save writes beside its target and then
// renames over it in one step, so that a failure at any point leaves the old
// target whole. Saves of files, exports, reports, layouts and palettes share
// these names, which carry a marker of the program's own. Each copy is noted
// in the settings that every running instance shares and held (a lock file
// beside it naming its process) until it is renamed or removed: a start
// removes only what the notes show was a copy and no running process holds,
// never a user's file nor another instance's copy in progress.

namespace zel::partialcopy {

// A name in the target's folder that is not taken: "." + the target's name
// + ".echoplan-" + 8 hex digits + ".part". A target name too long for that
// within the folder's name limit is shortened (at a character), so that
// every legal target name has a partial copy. The copy is held from now
// until renameOver renames it or discard removes it, and noted in the
// program's settings until a start finds it gone or removes it, in
// whatever folder it lies.
Q_DECL_EXPORT QString besideTarget(const QFileInfo& target);
// Removes a partial copy that is not wanted and lets go of its hold.
Q_DECL_EXPORT void discard(const QString& part);
// Lets go of the hold on a partial copy without touching the file.
Q_DECL_EXPORT void release(const QString& part);
// The file a save to `named` writes: a symbolic link is followed, as an
// editor would, so that the file it names is replaced and the link stays.
Q_DECL_EXPORT QFileInfo resolvedTarget(const QFileInfo& named);
// Puts `bytes` in the place of `target` (a link: of the file it names,
// resolvedTarget) through its partial copy: every
// write checked, the copy synced to disk and renamed over the target, which
// keeps its permissions; a new target gets those of any new file. Empty on
// success, else the cause of the failure in the user's words, with no copy
// left behind.
Q_DECL_EXPORT QString replaceWithBytes(const QFileInfo& target, const QByteArray& bytes);
// The names besideTarget gives.
Q_DECL_EXPORT bool isPartialCopyName(const QString& name);
// Puts the bytes of the written file at `path` on disk; false when that fails.
Q_DECL_EXPORT bool syncToDisk(const QString& path);
// One rename(2), replacing `to`; errno tells why it failed. A partial copy
// renamed is let go of.
Q_DECL_EXPORT bool renameOver(const QString& from, const QString& to);
// Removes the partial copies of interrupted saves from `folder`: those the
// notes name there and no running process holds (a name alone is no
// proof), logging each; answers how many went.
Q_DECL_EXPORT int removeInterruptedCopies(const QString& folder);
// The same for every noted copy wherever it lies; the notes of removed and
// vanished copies are forgotten, those of held ones kept. For the start.
Q_DECL_EXPORT int removeNotedCopies();
// The same as removeInterruptedCopies for a folder of the program's XML
// files (layouts, palettes), where saves once went through a temporary file
// named after the file, a "." and six letters or digits
// ("layout.xml.Xa3b9Q"): such a file goes only when it holds a layout or a
// palette cut off before its end, which no user keeps.
Q_DECL_EXPORT int removeInterruptedXmlSaves(const QString& folder);

} // namespace zel::partialcopy
