/*
 * Shows and hides one shared window, either by direct calls or through a coroutine that hides it
 * after a delay. A new message replaces the text shown before.
 */
#include "app/WaitPopUpHandler.h"

void WaitPopUpHandler::ActivateWithTimer(const std::string& message, float timer) {
    StartCoroutine(TimerActivate(message, timer), "TimerActivate");
}

void WaitPopUpHandler::Activate(const std::string& message) {
    _window->SetActive(true);
    _text->SetText(message);
}

void WaitPopUpHandler::DeActivate() {
    _window->SetActive(false);
}

// Takes the text by value, so the coroutine owns its copy while suspended.
engine::Routine WaitPopUpHandler::TimerActivate(std::string message, float timer) {
    _text->SetText(message);
    _window->SetActive(true);
    co_await engine::WaitForSeconds{timer};
    _window->SetActive(false);
}
