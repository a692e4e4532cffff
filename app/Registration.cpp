#include "app/Registration.h"

namespace App {

void RegisterAllBehaviours() {}

}  // namespace App
