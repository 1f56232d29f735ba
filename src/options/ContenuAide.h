// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a help file may make the viewer do. The help files lie in the
// player's folder and can be replaced by anything: the viewer only follows
// markup as deep as the game's own help goes, and loads the pictures or
// style sheets a page names only from the help file's own folder, as plain
// files of a reasonable size.
#include <QByteArray>
#include <QString>
#include <QUrl>

// The game's own help never nests a table or a list in another, nor an
// element more than a few deep; these limits leave room for a hand-edited
// page and refuse what would hold the viewer: deep nesting makes the text
// layout run out of stack (4,000 tables) or spin (30 tables); tens of
// thousands of nested inline elements or pictures hold Qt's reading of the
// page for seconds to minutes; one paragraph of megabytes holds its layout.
constexpr int k_tablesImbriqueesMaxi = 4;
constexpr int k_blocsImbriquesMaxi = 24;
constexpr int k_elementsImbriquesMaxi = 64;
constexpr int k_elementsAideMaxi = 20000;
constexpr int k_imagesAideMaxi = 200;
constexpr qsizetype k_paragrapheAideMaxi = 64 * 1024;
// A picture or a style sheet of the help larger than this is not loaded.
constexpr qint64 k_tailleMaxiRessourceAide = 1024 * 1024;
// The pixels of all the pictures of one page together: four of the largest
// picture the game decodes (the first ones named are shown, the others not).
constexpr qint64 k_pixelsPageAideMaxi = 4 * 2048 * 2048;

struct ImbricationHtml
{
    int tables = 0;         // deepest nesting of tables
    int blocs = 0;          // deepest nesting of tables, lists, divisions, quotations
    int profondeur = 0;     // deepest nesting of any element
    int elements = 0;       // elements in all
    int images = 0;         // pictures
    qsizetype paragraphe = 0; // longest text between two breaks of a block, in bytes
    bool coupe = false;     // the reading stopped at a bound: the figures are at least these
};

// What the viewer would build of `html`, read as an HTML reader does: tags
// with their attributes, quoted values (a "</table>" in one closes nothing),
// comments, declarations, the raw text of style sheets and scripts, the
// elements that never hold anything (img, br...) and those a new one closes
// (a paragraph, a list item, a cell). An element opened and never closed
// counts as still open. The reading is linear in the size, and stops as soon
// as a bound is passed.
ImbricationHtml MesureImbrication(const QByteArray& html);

// Whether the viewer shows a page of that make.
bool ImbricationAcceptable(const ImbricationHtml& imbrication);

// The file the resource `adresse` of a page names, when the viewer may load
// it: a relative address (or a file address) that leads, once links are
// followed, to a plain file inside `dossier` of at most
// k_tailleMaxiRessourceAide bytes. Empty otherwise.
QString RessourceAideAutorisee(const QString& dossier, const QUrl& adresse);
