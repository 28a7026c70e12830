#pragma once

#include <QVariant>
#include <QtGlobal>

namespace zel {

// Whether two variants hold the same value, user types included: values of
// a user type are equal when they stream to the same bytes.
Q_DECL_EXPORT bool variantDeepEqual(const QVariant& a, const QVariant& b);

} // namespace zel
