#pragma once

#include "echoplanR7/frames/analysisbar.h"

#include <QString>

// The analysis bar of the leaf at a parameter path (the 3D view's beam
// index, for one).
class AnalysisBarParam : public AnalysisBar
{
    Q_OBJECT
public:
    AnalysisBarParam(const QString& paramPath, QWidget* parent, const QString& objectName, bool showPlayButton);
    ~AnalysisBarParam() override;

    // Null when the path finds nothing or no leaf.
    zel::param::Leaf* targetLeaf() const override;
    const QString& paramPath() const { return mParamPath; }

private:
    QString mParamPath;
};
