#pragma once

#include "paramsys/prefs.h"

// The program's preferences, the root's branch "prefs": the system
// preferences and, as the program grows, its further settings.

namespace zel::config {

class Prefs : public param::Prefs
{
public:
    Prefs(param::Param* parent, const QString& name);
    ~Prefs() override;

    QString className() const override;
    QString classTag() const override;
    static const QString& staticClassName();
    static const QString& staticClassTag();
};

} // namespace zel::config
