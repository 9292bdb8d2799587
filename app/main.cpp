#include "app/application.h"
#include "app/program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);

    Program program(Services::system());
    program.setOnEnd([] { QApplication::quit(); });
    program.start();
    return QApplication::exec();
}
