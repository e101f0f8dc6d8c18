#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

class UIPlayerFiles;

namespace KT {
class KTEngine;
}

/// The progressions (montantes) as the screens see them: the current one of
/// each bet type, chosen by its shown name, and the player's own, edited and
/// kept in the progressions file after every change. The facade signals the
/// changes to the screens.
class UIProgressions
{
    // The facade's texts: translated under its name, as the screens ask it for them.
    Q_DECLARE_TR_FUNCTIONS(UIWrapper)

public:
    UIProgressions(KT::KTEngine *engine, const UIPlayerFiles &files) : m_engine(engine), m_files(files) {}

    /// Bet-type key ("plein", "cs", "col", "douz", "sixain", "trans") → the current one's name.
    QVariantMap currentNames() const;
    /// Bet-type key → the names of its progressions.
    QVariantMap names() const;
    /// The current straight-up progression's name and state.
    QVariantMap currentDetails() const;
    /// Makes the progression of that type shown under that name the current
    /// one; true when one was found.
    bool setCurrent(const QString &type, const QString &name);

    /// The player's own: [{name, montanteId}].
    QVariantList userMontantes() const;
    /// The parameters of one, by name, with its "montanteId".
    QVariant userMontante(int id) const;
    /// model: parameter name → value; id < 0 creates one. Its number, or -1.
    int upsert(int id, const QVariant &model);
    /// Why a player's progression (id: the one being edited, -1 for a new one)
    /// cannot take this name; "" when it can.
    QString nameProblem(const QString &name, int id) const;
    void remove(int id);
    QVariantList parameters(int id) const;
    void setParameters(int id, const QVariantList &parameters);

private:
    KT::KTEngine *m_engine = nullptr;
    const UIPlayerFiles &m_files;
};
