// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BoitesMessages.h"

#include "platform/Mnemoniques.h"
#include "platform/Sablier.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

namespace {

BoitesMessages* boitesInstallees = nullptr;

// A box is answered with the normal pointer even while a long operation has
// the hourglass on; the hourglass comes back afterwards.
class PointeurNormalPendantBoite
{
public:
    PointeurNormalPendantBoite()
        : m_sablier(SablierAffiche())
    {
        if (m_sablier)
            RetireSablier();
    }
    ~PointeurNormalPendantBoite()
    {
        if (m_sablier)
            AfficheSablier();
    }

private:
    bool m_sablier;
};

// A box is centred on its parent window, as Qt places it, while that window
// is on screen. A box met at start-up, before the main window shows (the game
// already open in the folder, a dictionary or score file in error), would be
// centred on a window whose place is not set yet, at the top left of the
// screen without a window manager: it is centred on the screen instead.
class BoiteMessage : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* evenement) override
    {
        // The box takes its final size here.
        QMessageBox::showEvent(evenement);
        const QWidget* parent = parentWidget();
        if (parent && parent->window()->isVisible())
            return;
        QScreen* ecran = parent ? parent->screen() : screen();
        if (!ecran)
            ecran = QGuiApplication::primaryScreen();
        if (!ecran)
            return;
        const QRect zone = ecran->availableGeometry();
        const QSize cadre = frameGeometry().size();
        move(zone.x() + (zone.width() - cadre.width()) / 2, zone.y() + (zone.height() - cadre.height()) / 2);
    }
};

int MontreBoite(QWidget* parent, QMessageBox::Icon icone, const QString& titre, const QString& texte,
                QMessageBox::StandardButtons boutons, QMessageBox::StandardButton defaut,
                QMessageBox::StandardButton echappement, const QString& oui = {}, const QString& non = {})
{
    PointeurNormalPendantBoite pointeur;
    BoiteMessage boite(icone, titre, texte, boutons, parent);
    boite.setDefaultButton(defaut);
    boite.setEscapeButton(echappement);
    if (!oui.isEmpty() && boite.button(QMessageBox::Yes))
        boite.button(QMessageBox::Yes)->setText(oui);
    if (!non.isEmpty() && boite.button(QMessageBox::No))
        boite.button(QMessageBox::No)->setText(non);
    // The game's own captions keep an Alt letter, as in its windows: a
    // player on the keyboard answers "Oui" with Alt+O instead of hunting
    // for the button with Tab.
    if (!oui.isEmpty() || !non.isEmpty())
        PoseMnemoniques(&boite);
    return boite.exec();
}

}

void BoitesMessagesReelles::Erreur(QWidget* parent, const QString& titre, const QString& texte)
{
    MontreBoite(parent, QMessageBox::Critical, titre, texte, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

void BoitesMessagesReelles::Avertissement(QWidget* parent, const QString& titre, const QString& texte)
{
    MontreBoite(parent, QMessageBox::Warning, titre, texte, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

bool BoitesMessagesReelles::Question(QWidget* parent, const QString& titre, const QString& texte, bool ouiParDefaut,
                                     const QString& oui, const QString& non)
{
    const int reponse = MontreBoite(parent, QMessageBox::Question, titre, texte,
                                    QMessageBox::Yes | QMessageBox::No,
                                    ouiParDefaut ? QMessageBox::Yes : QMessageBox::No, QMessageBox::No, oui, non);
    return reponse == QMessageBox::Yes;
}

void BoitesMessagesReelles::Bip()
{
    QApplication::beep();
}

bool BoitesMessagesReelles::OuvreAdresse(const QUrl& adresse)
{
    return QDesktopServices::openUrl(adresse);
}

BoitesMessages& BoitesActuelles()
{
    static BoitesMessagesReelles reelles;
    return boitesInstallees ? *boitesInstallees : reelles;
}

BoitesMessages* InstalleBoitesMessages(BoitesMessages* boites)
{
    BoitesMessages* avant = boitesInstallees;
    boitesInstallees = boites;
    return avant;
}

QString TitreApplication()
{
    return QStringLiteral("Zirvo 2001");
}

void MessageErreur(QWidget* parent, const QString& texte)
{
    BoitesActuelles().Erreur(parent, TitreApplication(), texte);
}

void MessageErreur(QWidget* parent, const QString& ligne1, const QString& ligne2)
{
    MessageErreur(parent, ligne1 + QLatin1Char('\n') + ligne2);
}

void MessageAvertissement(QWidget* parent, const QString& titre, const QString& texte)
{
    BoitesActuelles().Avertissement(parent, titre, texte);
}

bool QuestionOuiNon(QWidget* parent, const QString& titre, const QString& texte, BoutonParDefaut defaut,
                    const QString& oui, const QString& non)
{
    return BoitesActuelles().Question(parent, titre, texte, defaut == BoutonParDefaut::Oui, oui, non);
}

void Bip()
{
    BoitesActuelles().Bip();
}
