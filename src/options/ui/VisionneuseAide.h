// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's help viewer: a window of its own showing one of the game's HTML
// help files, at its beginning or at an anchor. There is one viewer for the
// whole run; opening help again reuses it. It stays usable beside the game's
// windows and never keeps the game running once the game window has closed.
//
// Only the file's own anchors are followed ("#sujet2"); links to anything
// else are ignored, so a help file never makes the game open another file or
// address. Pictures and style sheets come only from the help file's own
// folder, and a page nested deeper than the game's help is not shown
// (ContenuAide.h).
#include <QPointer>
#include <QString>
#include <QWidget>

class QTextBrowser;

class VisionneuseAide : public QWidget
{
    Q_OBJECT

public:
    // Files larger than this are not help files of ours and are refused.
    static constexpr qint64 k_tailleMaxi = 4 * 1024 * 1024;

    // The viewer of the run, made on first use.
    static VisionneuseAide* Instance();
    // The viewer if it was ever opened (tests), else nullptr.
    static VisionneuseAide* InstanceExistante();

    // Shows the file at the anchor (empty: its beginning), in front of
    // `appelant`. False, and nothing shown, when the file cannot be read:
    // missing, not a plain file, empty, too big or nested too deep.
    bool Ouvre(const QString& chemin, const QString& ancre, QWidget* appelant = nullptr);

    QString FichierOuvert() const { return m_fichier; }
    QString AncreOuverte() const { return m_ancre; }
    QTextBrowser* Navigateur() const { return m_navigateur; }

protected:
    void keyPressEvent(QKeyEvent* evenement) override;

private:
    VisionneuseAide();
    void SuitLien(const QUrl& lien);

    QTextBrowser* m_navigateur;
    QString m_fichier;
    QString m_ancre;
};

// Opens the help file at the anchor in the game's viewer; false when the file
// cannot be read (the caller reports it).
bool AfficheAide(QWidget* appelant, const QString& chemin, const QString& ancre);

// Closes the viewer and frees it, if it was ever opened: the game window calls
// it when it closes.
void FermeAide();
