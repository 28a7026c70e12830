#pragma once

#include "views/class/bases/yencodedview.h"

#include <QVector>

// An encoded view that keeps one table of samples for the whole encoded
// area, one row per scan-axis cell, which fills up as the probe moves.
class Q_DECL_EXPORT YSinglePassEncodedView : public YEncodedView
{
    Q_OBJECT

public:
    YSinglePassEncodedView(int type, const QString& fileId, const QString& scanRefId, bool encoded,
        bool cursorAxesFlag, const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical,
        const QString& masterCursorName, const QList<zel::datasource::StepCreator*>& steps);
    ~YSinglePassEncodedView() override;

    void clearBuffers() override;
    // Reallocates the table (cells x samples per cell, all 0).
    void clearDisplay() override;
    // The name the encoded stripe and thickness views use for clearDisplay.
    void resetDataBuffer() { clearDisplay(); }
    const QVector<qint16>& encodedTable() const { return mTable; }

private:
    QVector<qint16> mTable;
};
