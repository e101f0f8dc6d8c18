// tavrino-catalogue-names OUT.cpp: writes the names of the built-in catalogue as
// a source for lupdate. With --check, compares instead and fails when OUT.cpp is
// not what the catalogue gives (the catalogue changed and the file was not made again).
#include "cataloguenames.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool check = args.removeAll(QStringLiteral("--check")) > 0;
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: tavrino-catalogue-names [--check] OUT.cpp\n");
        return 2;
    }
    const QByteArray wanted = CatalogueNames::source(CatalogueNames::entries());
    QFile file(args.first());
    if (check) {
        if (!file.open(QIODevice::ReadOnly) || file.readAll() != wanted) {
            std::fprintf(stderr, "%s is not up to date: run tavrino-catalogue-names on it\n", qPrintable(file.fileName()));
            return 1;
        }
        return 0;
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(wanted) != wanted.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return 1;
    }
    return 0;
}
