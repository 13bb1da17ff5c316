// Entry point of the widget test programs: a QApplication on the offscreen
// platform unless the caller chose another one, guarded against the modal
// windows nobody answers (support/GardeBoites.h).
#include <QApplication>
#include <gtest/gtest.h>

#include "support/GardeBoites.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    pelmora::test::InstalleGardeBoites(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
