#pragma once
// A box that shows a value for reading: enabled (so it is drawn in the normal colour), read
// only, and unchanged by clicks and typing.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

namespace kt::test {

inline void expectReadOnlyText(QLineEdit* box, const QString& shown) {
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isEnabled()) << box->objectName().toStdString();
    EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "75");
    EXPECT_EQ(box->text(), shown) << box->objectName().toStdString();
}

}  // namespace kt::test
