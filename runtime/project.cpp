#include "runtime/project.h"

#include <cstdlib>

#include "runtime/form.h"
#include "runtime/window.h"

namespace runtime {

void runProject(const Project& project) {
  {  // std::exit would not destroy these two.
    const auto window = createWindow(project.form);
    const auto form = Form::build(project, *window);
    window->run();
  }
  std::exit(EXIT_SUCCESS);
}

}  // namespace runtime
