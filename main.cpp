#include "runtime/project.h"
#include "ui/error_text.h"
#include "ui/frm1.h"

int main() { runtime::runProject({.form = ui::Frm1::description(), .errorText = ui::errorText}); }
