#pragma once

namespace Pavrel::UI {

// The grown-up gate's behaviour, for its template.
void RegisterGateBehaviours();

}  // namespace Pavrel::UI
