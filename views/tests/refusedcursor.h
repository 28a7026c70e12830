// A cursor whose every search writes a value that validation refuses, for
// the tests of how a refused write in a frame's searches is handled.
#pragma once

#include "views/tests/cursorviewfixture.h"

namespace cursortest {

// A parameter that validation always refuses.
class RefusedParam : public param::Param
{
public:
    using Param::Param;
    int checkValue(QString& reason) const override
    {
        reason = QStringLiteral("refused");
        return 0;
    }
};

// A cursor whose every search writes a refused value.
class RefusedCursor : public TestCursor
{
public:
    RefusedCursor(YView* view, param::Param* target)
        : TestCursor(view)
        , mTarget(target)
    {
    }
    void calculatePeaks(
        const datasource::SliceList&, datasource::ExtractorType, datasource::CumulatorType) override
    {
        Transaction guard;
        mTarget->markAffected();
    }

private:
    param::Param* mTarget;
};

} // namespace cursortest
