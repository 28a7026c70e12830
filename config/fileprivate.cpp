/*
 * Builds a file's state block with a fresh random identifier and attaches its leaves to the file
 * by name.
 */
#include "config/fileprivate.h"

namespace zel::config {

// The constructor of isModified registers layoutIsModified and configIsModified as dependencies,
// so both must stay declared before it.
FilePrivate::FilePrivate(File* file)
    : uuid(QUuid::createUuid())
    , layoutIsModified(file, QStringLiteral("layoutIsModified"), false)
    , configIsModified(file, QStringLiteral("configIsModified"))
    , isModified(file, QStringLiteral("isModified"), this)
    , recording(nullptr)
    , storage(nullptr)
    , dateOfRecording(file, QStringLiteral("dateOfRecording"))
    , frameDataUnitSerial(file, QStringLiteral("frameDataUnitSerial"))
    , unitSerial(file, QStringLiteral("unitSerial"))
    , loadFailed(file, QStringLiteral("loadFailed"))
{
}

FilePrivate::~FilePrivate() = default;

} // namespace zel::config
