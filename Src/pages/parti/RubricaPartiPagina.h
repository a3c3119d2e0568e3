// The parties' book on a party page: one button, "Rubrica parti", whose menu takes
// a party from the book into the page or keeps the page's party in the book.
#pragma once

class QWidget;
class TFrmDlNIRDatiParte;
class TKoBitBtn;

TKoBitBtn *CreaBottoneRubricaParti(TFrmDlNIRDatiParte *Pagina, QWidget *Parent);

// The two commands of the button's menu, for the page and the tests.
void ScegliDallaRubricaParti(TFrmDlNIRDatiParte *Pagina);
void SalvaInRubricaParti(TFrmDlNIRDatiParte *Pagina);
