// The parties' book on a party page: one button, "Rubrica parti", whose menu takes
// a party from the book into the page or keeps the page's party in the book.
#pragma once

#include "Src/model/RecordPagine.h"

#include <functional>

class QWidget;
class TKoBitBtn;

// What the button needs of its page: the window, the party as the page holds it,
// and the page filled with another party.
struct TPaginaRubricaParti {
    QWidget *Finestra = nullptr;
    std::function<TRecordParte()> Record;
    std::function<void(const TRecordParte &)> ImpostaRecord;
};

TKoBitBtn *CreaBottoneRubricaParti(const TPaginaRubricaParti &Pagina, QWidget *Parent);

// The two commands of the button's menu.
void ScegliDallaRubricaParti(const TPaginaRubricaParti &Pagina);
void SalvaInRubricaParti(const TPaginaRubricaParti &Pagina);
