/*
 * Steps the leaf found at a parameter path. The path is kept and resolved anew on each call, so it
 * must be set before bindTargetLeaf() runs.
 */
#include "echoplanR7/frames/analysisbarparam.h"

#include "paramsys/leaf.h"
#include "paramsys/transaction.h"

AnalysisBarParam::AnalysisBarParam(const QString& paramPath, QWidget* parent, const QString& objectName,
                                   bool showPlayButton)
    : AnalysisBar(parent, objectName, showPlayButton)
    , mParamPath(paramPath)
{
    bindTargetLeaf();
}

AnalysisBarParam::~AnalysisBarParam() = default;

zel::param::Leaf* AnalysisBarParam::targetLeaf() const
{
    zel::param::Transaction guard;
    return dynamic_cast<zel::param::Leaf*>(zel::param::Param::fromPath(mParamPath));
}
