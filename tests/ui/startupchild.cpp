// The program as tst_startup runs it in a process of its own: it starts as the
// real one does, changes the progression of "Pleins", says "ready" on its
// standard output and waits, in its event loop, for whatever ends it.
#include "platform/quitsignals.h"
#include "uishell.h"

#include "ktengine.h"
#include "ktmontanteregistry.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    UIShell::prepareProcess();
    QGuiApplication application(argc, argv);
    UIShell::setIdentity();
    QuitSignals::install();

    UIShell shell;
    if (const int status = shell.start(); status != 0)
        return status;
    const QString montante = QCoreApplication::arguments().value(1);
    const bool selected = shell.engine()->changeMontantes([&montante](KT::KTMontanteRegistry &montantes) {
        return montantes.selectByName(KT::KTMethodType::plein, montante);
    });
    if (!selected)
        return 3;
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return QCoreApplication::exec();
}
