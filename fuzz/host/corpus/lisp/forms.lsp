(progn (defun C:A () (C:deltbs)) (defun c:b () (progn (c:a) 'x "s\n" 1.5e2)) (C:B) ; done
)