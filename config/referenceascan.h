#pragma once

#include "enums/basetype.h"
#include "paramsys/param.h"
#include "paramsys/paramt.h"

#include <QVector>

// A stored A-scan trace of signed 16-bit samples under a display name, kept
// with the configuration so that views can show it beside the live signal.

namespace zel::config {

class ReferenceAScan : public param::ParamT<QVector<short>>
{
public:
    // Larger declared sample blocks are refused: a damaged or hostile
    // document must not make the program allocate gigabytes.
    static constexpr int maxUncompressedBytes = 16 * 1024 * 1024;

    ReferenceAScan(param::Param* parent, const QString& name);
    ~ReferenceAScan() override;

    QDomElement saveXml(param::ParamDoc& doc) const override;
    void loadXml(const QDomElement& element) override;
    bool isStorable() const override;
    Param::TypeE type() const override;
    unsigned xmlVersion() const override;

    // qUncompress, unless the size the data declares is above the limit
    // (then an empty array and one warning).
    static QByteArray boundedUncompress(const QByteArray& compressed);
    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
