// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes for tests: nothing is shown; every box is recorded, questions
// are answered from a script (then by their default button), beeps are
// counted and the addresses the desktop would open are recorded. Creating one installs it, destroying it puts back what was
// installed before, so a test simply declares one:
//
//     BoitesMessagesSimulees boites;
//     boites.reponses = {true};          // the first question answers Yes
//     ... play ...
//     ASSERT_EQ(boites.messages.size(), 1);
#include "platform/BoitesMessages.h"

#include <QList>
#include <QStringList>

struct MessageAffiche
{
    enum class Genre { Erreur, Avertissement, Question };
    Genre genre;
    QString titre;
    QString texte;
    bool ouiParDefaut = false;  // questions only
    bool reponse = false;       // questions only: what was answered
    QString oui, non;           // questions only: the buttons' captions asked for
};

class BoitesMessagesSimulees : public BoitesMessages
{
public:
    BoitesMessagesSimulees();
    ~BoitesMessagesSimulees() override;
    BoitesMessagesSimulees(const BoitesMessagesSimulees&) = delete;
    BoitesMessagesSimulees& operator=(const BoitesMessagesSimulees&) = delete;

    void Erreur(QWidget* parent, const QString& titre, const QString& texte) override;
    void Avertissement(QWidget* parent, const QString& titre, const QString& texte) override;
    bool Question(QWidget* parent, const QString& titre, const QString& texte, bool ouiParDefaut,
                  const QString& oui, const QString& non) override;
    void Bip() override;
    bool OuvreAdresse(const QUrl& adresse) override;

    QList<MessageAffiche> messages;
    QList<bool> reponses;  // answers to the next questions, first one first
    int bips = 0;
    QStringList adresses;       // every address asked, in order
    bool adresseOuverte = true; // what the desktop answers

private:
    BoitesMessages* m_precedentes;
};
