#pragma once

#include "views/class/bases/yncview.h"

// The base of the views that place data by encoder position: never in
// zoom-rectangle mode, the encoded colouring and image stages, and an empty
// encoded area when a recording starts.
class Q_DECL_EXPORT YEncodedView : public YNCView
{
    Q_OBJECT

public:
    YEncodedView(int type, const QString& fileId, const QString& scanRefId, bool encoded, bool cursorAxesFlag,
        const zel::cursor::Axis& horizontal, const zel::cursor::Axis& vertical, const QString& masterCursorName,
        const QList<zel::datasource::StepCreator*>& steps);
    ~YEncodedView() override;

    void clearBuffers() override;
    void appendColorStages(QList<RenderStage>& stages) override;
    void appendDrawStages(QList<RenderStage>& stages) override;
    QRgb emptyAreaColor() const override;

public slots:
    void updateParamSysState() override;
};
