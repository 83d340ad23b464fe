// Runs one group of window tests inside the program's application object:
//   tst_windows layout|workflow|monkey|accessibility|hidpi|pictures|copy|readernews|style [Qt Test options]
#include "platform/gui/Application.h"

#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

std::unique_ptr<QObject> MakeLayoutTest();
std::unique_ptr<QObject> MakeWorkflowTest();
std::unique_ptr<QObject> MakeMonkeyTest();
std::unique_ptr<QObject> MakeAccessibilityTest();
std::unique_ptr<QObject> MakeHighDpiTest();
std::unique_ptr<QObject> MakePicturesTest();
std::unique_ptr<QObject> MakeCopyTest();
std::unique_ptr<QObject> MakeReaderNewsTest();
std::unique_ptr<QObject> MakeStyleTest();

int main(int argc, char** argv)
{
    std::vector<char*> arguments(argv, argv + argc);
    // Only the choice is made here. The test object is built later, since widgets need an existing
    // application object.
    std::unique_ptr<QObject> (*make)() = nullptr;
    if (arguments.size() > 1) {
        const char* group = arguments[1];
        if (std::strcmp(group, "layout") == 0)
            make = MakeLayoutTest;
        else if (std::strcmp(group, "workflow") == 0)
            make = MakeWorkflowTest;
        else if (std::strcmp(group, "monkey") == 0)
            make = MakeMonkeyTest;
        else if (std::strcmp(group, "accessibility") == 0)
            make = MakeAccessibilityTest;
        else if (std::strcmp(group, "hidpi") == 0)
            make = MakeHighDpiTest;
        else if (std::strcmp(group, "pictures") == 0)
            make = MakePicturesTest;
        else if (std::strcmp(group, "copy") == 0)
            make = MakeCopyTest;
        else if (std::strcmp(group, "readernews") == 0)
            make = MakeReaderNewsTest;
        else if (std::strcmp(group, "style") == 0)
            make = MakeStyleTest;
    }
    // A missing or unknown group ends here with 2, before any application object is created.
    if (make == nullptr) {
        qWarning("usage: %s layout|workflow|monkey|accessibility|hidpi|pictures|copy|readernews|style [Qt Test options]", argv[0]);
        return 2;
    }
    // Qt Test would take the group's name for a test function to run. With "layout -v2" the list
    // shrinks from three entries to two: the program and -v2.
    arguments.erase(arguments.begin() + 1);
    // Counted before the closing null pointer is added, as argc leaves it out of argv.
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    // Qt needs the count and the argument array for as long as the application lives; both are
    // declared earlier and so destroyed later.
    TApplication application(count, arguments.data());
    // Declared after the application, so the test and its widgets are gone before it is.
    const std::unique_ptr<QObject> test = make();
    return QTest::qExec(test.get(), count, arguments.data());
}
