#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class UIPlayerFiles;

namespace KT {
class KTEngine;
struct KTMethodCheck;
}

/// The player's own methods as the method editor and the import see them:
/// read, checked, saved, removed and added from a file, with the reasons for a
/// refusal in the screen's language. The player's methods file is written
/// after every change.
class UIPlayerMethods
{
    // The facade's texts: translated under its name, as the screens ask it for them.
    Q_DECLARE_TR_FUNCTIONS(UIWrapper)

public:
    UIPlayerMethods(KT::KTEngine *engine, const UIPlayerFiles &files) : m_engine(engine), m_files(files) {}

    /// "name" and "nums" of a player's method; nothing for any other method.
    QVariant method(int id) const;
    /// Why a player's method (id: the one being edited, -1 for a new one)
    /// cannot take this name; "" when it can.
    QString nameProblem(const QString &name, int id) const;
    /// Why it cannot be saved with this name and these numbers; "" when it can.
    QString problem(int id, const QString &name, const QVariantList &numbers) const;
    /// model: "name" and "nums"; id < 0 creates one. The method's identifier,
    /// or -1 when problem() refuses it.
    int upsert(int id, const QVariant &model);
    void remove(int id);
    void removeAll();
    /// Adds the methods of a file; see UIWrapper::importUserMethods for the report.
    QVariantMap import(const QString &location, bool replace);
    /// Reads the player's methods file again, in place of the methods in use.
    void reload();

private:
    /// Why a player's method is refused, in the screen's language.
    static QString problemText(const KT::KTMethodCheck &check);

    KT::KTEngine *m_engine = nullptr;
    const UIPlayerFiles &m_files;
};
