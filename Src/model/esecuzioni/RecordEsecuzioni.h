// Values of the enforcement and insolvency pages that the XML and the printout read.
#pragma once

struct TRecordEsecuzioni {
};
