// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BoitesMessagesSimulees.h"

#include <QUrl>

// Stands in for the installed boxes during the object's life: the constructor installs it and
// keeps what was installed before, which the destructor puts back. Nested instances must therefore
// be destroyed in reverse order of creation.
BoitesMessagesSimulees::BoitesMessagesSimulees()
    : m_precedentes(InstalleBoitesMessages(this))
{
}

BoitesMessagesSimulees::~BoitesMessagesSimulees()
{
    InstalleBoitesMessages(m_precedentes);
}

void BoitesMessagesSimulees::Erreur(QWidget*, const QString& titre, const QString& texte)
{
    messages.append({MessageAffiche::Genre::Erreur, titre, texte, false, false, {}, {}});
}

void BoitesMessagesSimulees::Avertissement(QWidget*, const QString& titre, const QString& texte)
{
    messages.append({MessageAffiche::Genre::Avertissement, titre, texte, false, false, {}, {}});
}

bool BoitesMessagesSimulees::Question(QWidget*, const QString& titre, const QString& texte, bool ouiParDefaut,
                                      const QString& oui, const QString& non)
{
    // With `reponses` = {true}, a first question returns true and empties the list; a second one
    // with ouiParDefaut false returns false.
    const bool reponse = reponses.isEmpty() ? ouiParDefaut : reponses.takeFirst();
    messages.append({MessageAffiche::Genre::Question, titre, texte, ouiParDefaut, reponse, oui, non});
    return reponse;
}

void BoitesMessagesSimulees::Bip()
{
    ++bips;
}

bool BoitesMessagesSimulees::OuvreAdresse(const QUrl& adresse)
{
    adresses << adresse.toString();
    return adresseOuverte;
}
