#pragma once

namespace hollowdeep {

class Engine;

// Answers a few common complaints in the chat with a hint to the sender.
void register_chat_hints(Engine& engine);

}  // namespace hollowdeep
