// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's message boxes, its beep and the desktop's opening of an
// address, behind one replaceable interface so that tests never wait on a
// modal box nor start a browser: a test installs BoitesMessagesSimulees
// (BoitesMessagesSimulees.h), which records what would have been shown or
// opened and answers questions from a script.
#include <QString>

class QUrl;
class QWidget;

class BoitesMessages
{
public:
    virtual ~BoitesMessages() = default;
    // A box with the error icon and OK.
    virtual void Erreur(QWidget* parent, const QString& titre, const QString& texte) = 0;
    // A box with the warning icon and OK.
    virtual void Avertissement(QWidget* parent, const QString& titre, const QString& texte) = 0;
    // A box with the question icon and Yes / No; true for Yes. Enter answers
    // the default button; closing the box answers No. `oui` and `non`: the
    // buttons' captions, Qt's own (in the game's language) when empty.
    virtual bool Question(QWidget* parent, const QString& titre, const QString& texte, bool ouiParDefaut,
                          const QString& oui, const QString& non) = 0;
    // The system beep.
    virtual void Bip() = 0;
    // The desktop's default action on `adresse` (a page in the browser, a
    // file in its program); true when the desktop took it.
    virtual bool OuvreAdresse(const QUrl& adresse) = 0;
};

// The boxes shown on screen.
class BoitesMessagesReelles : public BoitesMessages
{
public:
    void Erreur(QWidget* parent, const QString& titre, const QString& texte) override;
    void Avertissement(QWidget* parent, const QString& titre, const QString& texte) override;
    bool Question(QWidget* parent, const QString& titre, const QString& texte, bool ouiParDefaut,
                  const QString& oui, const QString& non) override;
    void Bip() override;
    bool OuvreAdresse(const QUrl& adresse) override;
};

// The boxes in use: the real ones unless a replacement is installed.
BoitesMessages& BoitesActuelles();
// Installs a replacement (not owned); nullptr puts the real boxes back.
// Returns the replacement that was installed before (nullptr: the real ones).
BoitesMessages* InstalleBoitesMessages(BoitesMessages* boites);

// The title of the game's message boxes.
QString TitreApplication();

// A failure: the error box with the game's title and its text. A file
// failure's text is MessageEchecFichier's (the failure, then "Veuillez
// réinstaller le jeu." / "Please re-initialize the game.").
void MessageErreur(QWidget* parent, const QString& texte);
// The same with two lines.
void MessageErreur(QWidget* parent, const QString& ligne1, const QString& ligne2);
// A notice with the warning icon.
void MessageAvertissement(QWidget* parent, const QString& titre, const QString& texte);

enum class BoutonParDefaut { Oui, Non };
// A Yes / No question; true for Yes. The game's own captions of the two
// buttons ("Oui" / "Non", "Yes" / "No") where it has them.
bool QuestionOuiNon(QWidget* parent, const QString& titre, const QString& texte, BoutonParDefaut defaut,
                    const QString& oui = {}, const QString& non = {});

// The system beep (a refused key, a click on a colour that cannot be chosen).
void Bip();
