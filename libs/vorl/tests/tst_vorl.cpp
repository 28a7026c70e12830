#include "vorl/vorl.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

TEST(Vorl, VersionHasTheBuildTagForm)
{
    const QString v = zel::vorl::version();
    const QRegularExpression form(QRegularExpression::anchoredPattern(
        QStringLiteral("v0\\.0|v\\d+\\.\\d+\\.\\d+-\\d+-g[0-9a-f]+")));
    EXPECT_TRUE(form.match(v).hasMatch()) << v.toStdString();
    EXPECT_EQ(v, zel::vorl::version());
}

TEST(Vorl, FrameVersionIsOne)
{
    EXPECT_EQ(zel::vorl::frameVersion(), 1);
}
