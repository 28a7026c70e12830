#pragma once

#include "config/file.h"

#include "paramsys/leaf.h"
#include "paramsys/paramlistt.h"

// The free list of leaves that the sheets' measurement items use; never
// validated and never filled from a document.

namespace zel::config {

class File::MeasurementsPool : public param::ParamListT<param::Leaf>
{
public:
    // The entries a thickness cursor keeps under its short name: the
    // minimum, maximum, average and current thickness and the material loss.
    enum class CursorEntry { Min, Max, Avg, Cur, MaterialLoss };

    MeasurementsPool(param::Param* parent, const QString& name);
    ~MeasurementsPool() override;

    // "<cursor>Min", "<cursor>Max", "<cursor>Avg", "<cursor>Cur", "<cursor>ML".
    static QString entryName(const QString& cursorName, CursorEntry entry);
    // That entry of the cursor, or null when the pool has none.
    param::Param* entry(const QString& cursorName, CursorEntry entry) const;

    void loadXml(const QDomElement& element) override;
    bool isListValid(bool recursive, QString& reason) const override;
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
