#pragma once

#include <QString>

#include <vector>

namespace zel::param {
class Param;
}

// One line of a report section: a label (may be empty, then the first leaf's
// abbreviated name labels it) and the shown leaves whose values it prints.
struct ReportRow
{
    QString label;
    std::vector<zel::param::Param*> leaves;
    // The value of a row that has no leaf to read it from.
    QString fixedValue;
};
